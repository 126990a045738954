#pragma once
// The common file dialog 通用对话框1: its properties keep their values
// between shows.
#include <functional>
#include <optional>
#include <string>

enum CommonDialogType : int { kOpenDialog = 0, kSaveDialog = 1 };

struct CommonDialog {
  int DialogType = kOpenDialog;
  std::string Filter;  // "description|pattern", pairs repeated with '|'
  std::string InitialDir;
  std::string DefaultExt;  // without the point
  std::string FileName;    // the chosen path after a show that was not cancelled
};

// False when the user cancelled (FileName then stays as it was); otherwise
// FileName holds the chosen path, which a save dialog gives the default
// extension when the chosen name has none.
bool CommonDialogShow(CommonDialog& dialog);

// Tests choose a path (or cancel with nullopt) without showing anything; an
// empty responder brings back the real dialog.
using CommonDialogResponder = std::function<std::optional<std::string>(const CommonDialog&)>;
void SetCommonDialogResponder(CommonDialogResponder responder);
