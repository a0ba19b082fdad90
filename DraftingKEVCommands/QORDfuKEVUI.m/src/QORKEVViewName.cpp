#include "QORKEVViewName.h"

#include "QORDbuNamingToolbox.h"
#include "QORFrmEditor.h"
#include "QORIAlias.h"
#include "QORIBuildPath.h"
#include "ReportAssertion.h"

namespace {

// Rewrites `name` by the naming rules of the object's place in the edited
// document. Without a way to build that place, or without an editor, the
// name stays as typed: a rename must not be lost for want of a context.
void CorrectName(QORBaseUnknown* object, QORUnicodeString& name, const ReportSite& site) {
  QORIBuildPath_var buildPath = QORQuery<QORIBuildPath>(object);
  if (!buildPath) {
    ReportNullHandle(site);
    return;
  }
  QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
  if (!editor) return;
  QORPathElement context(editor->GetActivePath());
  QORPathElement_var path;
  buildPath->BuildObjectPath(&context, path.Receive());
  const HRESULT corrected = QORDbuNamingToolbox::RetrieveCorrectedName(path, name);
  path.Reset();
  if (FAILED(corrected)) ReportFalse(site);
}

}  // namespace

namespace QORKEVViewName {

HRESULT Get(QORBaseUnknown* object, HRESULT adapterAnswer, QORUnicodeString& name,
            unsigned char& handled, const ReportSite& site) {
  if (adapterAnswer != E_NOTIMPL) {
    handled = 1;
    if (adapterAnswer != S_OK) ReportFalse(site);
    return adapterAnswer;
  }
  handled = 0;
  QORIAlias_var alias = QORQuery<QORIAlias>(object);
  if (!alias) {
    ReportNullHandle(site);
    return E_UNEXPECTED;
  }
  name = alias->GetAliasName();
  return S_OK;
}

HRESULT Set(QORBaseUnknown* object, HRESULT adapterAnswer, const QORUnicodeString& name,
            const ReportSite& site) {
  if (adapterAnswer != E_NOTIMPL) {
    if (FAILED(adapterAnswer)) ReportFalse(site);
    return adapterAnswer;
  }
  QORIAlias_var alias = QORQuery<QORIAlias>(object);
  if (!alias) {
    ReportNullHandle(site);
    return E_UNEXPECTED;
  }
  const QORUnicodeString current = alias->GetAliasName();
  if (name == current || name.GetLengthInChar() == 0) return S_FALSE;
  QORUnicodeString working = name;
  CorrectName(object, working, site);
  // The dialog takes S_OK for a renamed view: a name that was not stored is an error.
  if (FAILED(alias->SetAliasName(working))) {
    ReportFalse(site);
    return E_UNEXPECTED;
  }
  return S_OK;
}

}  // namespace QORKEVViewName
