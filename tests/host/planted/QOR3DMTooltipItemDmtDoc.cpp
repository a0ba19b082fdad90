// The document tooltip item with faults planted for the tests of kevhost
// explore: the item made first has no title, and every other one reports
// as it is made, so that a title and a constructor's report depend on the
// order in which the scene lists its items, which the format says does not
// matter. Built with the module's other sources into the planted module.
#include "QOR3DMTooltipItemDmtDoc.h"

#include "QORDfuKEVUICreation.h"
#include "QORFrmEditor.h"
#include "QORImmDocViewerServices.h"
#include "QORKEVTooltipItem.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemDmtDoc";
using Shared = QORKEVTooltipItem<QOR3DMTooltipItemDmtDoc>;
// The fault: the item made first is told apart from the others.
const QOR3DMTooltipItemDmtDoc* madeFirst = nullptr;
}  // namespace

QORMetaClass* QOR3DMTooltipItemDmtDoc::meta_object = nullptr;

QORMetaClass* QOR3DMTooltipItemDmtDoc::MetaObject() {
  return Shared::MetaObject(meta_object, "QOR3DMTooltipItemDmtDoc");
}
const char* QOR3DMTooltipItemDmtDoc::ClassName() { return MetaObject()->GetName(); }
const CLSID& QOR3DMTooltipItemDmtDoc::ClassId() { return MetaObject()->GetClassId(); }
QORBaseUnknown* QOR3DMTooltipItemDmtDoc::CreateItself() { return nullptr; }
QORMetaClass* QOR3DMTooltipItemDmtDoc::GetMetaObject() const { return MetaObject(); }
const char* QOR3DMTooltipItemDmtDoc::IsA() const { return ClassName(); }
int QOR3DMTooltipItemDmtDoc::IsAKindOf(const char* name) const {
  return MetaObject()->IsAKindOf(name);
}

IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc(QORBaseUnknown* object,
                                                             QORBaseUnknown* second) {
  return Shared::Create(object, second);
}

QOR3DMTooltipItemDmtDoc::QOR3DMTooltipItemDmtDoc(const QORUnicodeString& title,
                                                 QORIPLMDmtDocument* document,
                                                 const QORUnicodeString& linkText,
                                                 const QORUnicodeString& comment)
    : _texts(title, linkText, comment), _document(document) {
  if (!_document) ReportShort(kSourceFile);
  if (!madeFirst)
    madeFirst = this;
  else
    ReportShort(kSourceFile);
}

QOR3DMTooltipItemDmtDoc::~QOR3DMTooltipItemDmtDoc() = default;

HRESULT QOR3DMTooltipItemDmtDoc::GetTitle(QORUnicodeString& title) {
  if (this == madeFirst) {
    title = QORUnicodeString();
    return S_OK;
  }
  return _texts.GetTitle(title);
}
HRESULT QOR3DMTooltipItemDmtDoc::GetComment(QORUnicodeString& comment) {
  return _texts.GetComment(comment);
}
HRESULT QOR3DMTooltipItemDmtDoc::GetLinkText(QORUnicodeString& text) {
  return _texts.GetLinkText(text);
}
unsigned char QOR3DMTooltipItemDmtDoc::IsLinkSelectable() { return _texts.IsLinkSelectable(); }

HRESULT QOR3DMTooltipItemDmtDoc::OpenLink() {
  if (!_document) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  if (!QORFrmEditor::GetCurrentEditor()) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  QORIPLMDmtFile_var file;
  _document->GetFile(file.Receive(), QORUnicodeString());  // judged by the file object alone
  if (!file) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  QORUnicodeString path;
  // State 1: the stored path is not yet a local one.
  if (file->GetFilePath(path) == 1) file->ResolveFilePath(path, 0);
  file.Reset();
  if (path.GetLengthInChar() <= 0) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  QORImmDocViewerServices::OpenFileInEditor(path);
  return S_OK;
}
