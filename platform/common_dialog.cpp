#include "platform/common_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace {

CommonDialogResponder& Responder() {
  static CommonDialogResponder responder;
  return responder;
}

// "仿真电路文档(*.sy)|*.sy" becomes Qt's "仿真电路文档(*.sy) (*.sy)"; several
// patterns of one description are separated by ';'. The dialog hides the patterns
// that Qt needs at the end, so the type list shows each description as given.
QStringList NameFilters(const std::string& filter) {
  // Parts are taken in pairs, so a description with no pattern after it is dropped: "A|*.a;*.b|B"
  // gives just "A (*.a *.b)".
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    filters << parts[i] + QStringLiteral(" (") + patterns + u')';
  }
  return filters;
}

std::string BareExtension(const std::string& extension) {
  return extension.starts_with('.') ? extension.substr(1) : extension;
}

std::optional<std::string> AskPerson(const CommonDialog& dialog) {
  QFileDialog chooser(nullptr, QString(), QFile::decodeName(dialog.InitialDir.c_str()));
  const bool saving = dialog.DialogType == kSaveDialog;
  chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  chooser.setOption(QFileDialog::HideNameFilterDetails);
  chooser.setNameFilters(NameFilters(dialog.Filter));
  if (saving) {
    // The dialog's own overwrite question then sees the completed name.
    chooser.setDefaultSuffix(QString::fromStdString(BareExtension(dialog.DefaultExt)));
  }
  if (!dialog.FileName.empty()) {
    chooser.selectFile(QFileInfo(QFile::decodeName(dialog.FileName.c_str())).fileName());
  }
  chooser.setWindowModality(Qt::ApplicationModal);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  // Paths leave the dialog as the bytes the file system takes.
  return QFile::encodeName(chooser.selectedFiles().front()).toStdString();
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  const std::string bare = BareExtension(extension);
  // The name is looked at as bytes: it need not be valid UTF-8.
  const std::string name = path.substr(path.rfind('/') + 1);
  if (bare.empty() || name.find('.') != std::string::npos) {
    return path;
  }
  return path + "." + bare;
}

}  // namespace

bool CommonDialogShow(CommonDialog& dialog) {
  const std::optional<std::string> chosen = Responder() ? Responder()(dialog) : AskPerson(dialog);
  if (!chosen || chosen->empty()) {
    return false;
  }
  dialog.FileName =
      dialog.DialogType == kSaveDialog ? WithDefaultExtension(*chosen, dialog.DefaultExt) : *chosen;
  return true;
}

void SetCommonDialogResponder(CommonDialogResponder responder) {
  Responder() = std::move(responder);
}
