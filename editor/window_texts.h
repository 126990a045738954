#pragma once
// The fixed texts of the window that are ours to choose.
namespace texts {
inline constexpr const char* kVersion = "1.0 2026-12-21";
// The window's first title: the product, two blanks, version and date.
inline constexpr const char* kInitialTitle = "Vantoril  1.0 2026-12-21";
// The title after an edit: an earlier edition's title, the document and the edition.
inline constexpr const char* kEditedTitleHead = "Vantoril物理电学实验室";
inline constexpr const char* kEditedTitleTail = "国庆版 1.0 (2026-12-21)";
inline constexpr const char* kProductLine = "Quorvane 电学实验室 1.0 2026-12-21";
inline constexpr const char* kCredits = "Quorvane 开发组 为中学物理课堂制作";
inline constexpr const char* kSlogan = "拥有Tamric，学习轻松";
inline constexpr const char* kWebQuestion =
    "是否需要下载更多Brisquel软件?是钮去官网,否钮去淘宝,点击取消钮退出.";
inline constexpr const char* kDocumentFilter = "仿真电路文档(*.sy)|*.sy";
}  // namespace texts
