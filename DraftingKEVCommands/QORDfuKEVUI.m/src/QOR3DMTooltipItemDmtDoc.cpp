/*
 * Serves a tooltip entry for a document: its texts are fixed at construction, and its link opens
 * the document's file in the editor. The item keeps a counted reference on the document from
 * constructor to destructor. OpenLink goes from that document to a file object, then to a path and
 * on to the editor, and gives up with E_UNEXPECTED at the first step that yields nothing.
 */
#include "QOR3DMTooltipItemDmtDoc.h"

#include "QORDfuKEVUICreation.h"
#include "QORDictionary.h"
#include "QORFrmEditor.h"
#include "QORImmDocViewerServices.h"
#include "QORMetaClass.h"
#include "QORSystem.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemDmtDoc";
}  // namespace

QORMetaClass* QOR3DMTooltipItemDmtDoc::meta_object = nullptr;

QORMetaClass* QOR3DMTooltipItemDmtDoc::MetaObject() {
  // Built on the first request and kept, so later calls return the same pointer.
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("QOR3DMTooltipItemDmtDoc", QOR_TYPE_IMPLEMENTATION,
                                         QORI3DMTooltipItem::MetaObject(), "QORNull",
                                         "DraftingKEVCommands", sizeof(QOR3DMTooltipItemDmtDoc));
  return meta_object;
}

const char* QOR3DMTooltipItemDmtDoc::ClassName() { return MetaObject()->GetName(); }
const CLSID& QOR3DMTooltipItemDmtDoc::ClassId() { return MetaObject()->GetClassId(); }
// Creation by class alone yields null; a usable item needs the constructor's texts and document.
QORBaseUnknown* QOR3DMTooltipItemDmtDoc::CreateItself() { return nullptr; }
QORMetaClass* QOR3DMTooltipItemDmtDoc::GetMetaObject() const { return MetaObject(); }
const char* QOR3DMTooltipItemDmtDoc::IsA() const { return ClassName(); }
int QOR3DMTooltipItemDmtDoc::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc(QORBaseUnknown* object,
                                                                      QORBaseUnknown* second) {
  return ToCreateBOA(object, second, QOR3DMTooltipItemDmtDoc::MetaObject(), IID_QORI3DMTooltipItem,
                     &QOR3DMTooltipItemDmtDoc::CreateItself);
}

QOR3DMTooltipItemDmtDoc::QOR3DMTooltipItemDmtDoc(const QORUnicodeString& title, QORIPLMDmtDocument* document,
             const QORUnicodeString& linkText, const QORUnicodeString& comment)
    : _title(title), _comment(comment), _linkText(linkText), _document(document) {
  // A null document is reported, yet the item still answers its texts; OpenLink is what then
  // refuses.
  if (_document)
    _document->AddRef();
  else
    __OmyAssertionFailed(kSourceFile, __LINE__);
}

QOR3DMTooltipItemDmtDoc::~QOR3DMTooltipItemDmtDoc() {
  // The member is cleared before Release runs, so nothing reached from that call finds the old
  // pointer here.
  if (_document) std::exchange(_document, nullptr)->Release();
}

HRESULT QOR3DMTooltipItemDmtDoc::GetTitle(QORUnicodeString& title) {
  title = _title;
  return S_OK;
}

HRESULT QOR3DMTooltipItemDmtDoc::GetComment(QORUnicodeString& comment) {
  comment = _comment;
  return S_OK;
}

HRESULT QOR3DMTooltipItemDmtDoc::GetLinkText(QORUnicodeString& text) {
  text = _linkText;
  return S_OK;
}

unsigned char QOR3DMTooltipItemDmtDoc::IsLinkSelectable() { return 1; }

HRESULT QOR3DMTooltipItemDmtDoc::OpenLink() {
  if (!_document) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  // Checked before the file is fetched, so this exit has nothing to release.
  if (!QORFrmEditor::GetCurrentEditor()) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  QORIPLMDmtFile* file = nullptr;
  _document->GetFile(&file, QORUnicodeString());  // judged by the file object alone
  if (!file) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  QORUnicodeString path;
  // State 1: the stored path is not yet a local one.
  if (file->GetFilePath(path) == 1) file->ResolveFilePath(path, 0);
  // Released before the path is tested, so both exits below leave no reference behind.
  file->Release();
  // The length decides for both path calls: whichever left the path empty, the link ends here.
  if (path.GetLengthInChar() <= 0) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  QORImmDocViewerServices::OpenFileInEditor(path);
  return S_OK;
}
