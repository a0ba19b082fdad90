#include "QOR3DMTooltipItemPLMDoc.h"

#include "QORDfuKEVUICreation.h"
#include "QORDictionary.h"
#include "QORMetaClass.h"
#include "QORSystem.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemPLMDoc";
}  // namespace

QORMetaClass* QOR3DMTooltipItemPLMDoc::meta_object = nullptr;

QORMetaClass* QOR3DMTooltipItemPLMDoc::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("QOR3DMTooltipItemPLMDoc", QOR_TYPE_IMPLEMENTATION,
                                         QORI3DMTooltipItem::MetaObject(), "QORNull",
                                         "DraftingKEVCommands", sizeof(QOR3DMTooltipItemPLMDoc));
  return meta_object;
}

const char* QOR3DMTooltipItemPLMDoc::ClassName() { return MetaObject()->GetName(); }
const CLSID& QOR3DMTooltipItemPLMDoc::ClassId() { return MetaObject()->GetClassId(); }
QORBaseUnknown* QOR3DMTooltipItemPLMDoc::CreateItself() { return nullptr; }
QORMetaClass* QOR3DMTooltipItemPLMDoc::GetMetaObject() const { return MetaObject(); }
const char* QOR3DMTooltipItemPLMDoc::IsA() const { return ClassName(); }
int QOR3DMTooltipItemPLMDoc::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemPLMDoc(QORBaseUnknown* object,
                                                                      QORBaseUnknown* second) {
  return ToCreateBOA(object, second, QOR3DMTooltipItemPLMDoc::MetaObject(), IID_QORI3DMTooltipItem,
                     &QOR3DMTooltipItemPLMDoc::CreateItself);
}

IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc(QORBaseUnknown*,
                                                                          QORBaseUnknown*) {
  return nullptr;
}

QOR3DMTooltipItemPLMDoc::QOR3DMTooltipItemPLMDoc(const QORUnicodeString& title, QORIPLMComponent* component,
             const QORUnicodeString& linkText, const QORUnicodeString& comment)
    : _title(title), _comment(comment), _linkText(linkText), _component(component) {
  if (_component)
    _component->AddRef();
  else
    __OmyAssertionFailed(kSourceFile, __LINE__);
}

QOR3DMTooltipItemPLMDoc::~QOR3DMTooltipItemPLMDoc() {
  if (_component) std::exchange(_component, nullptr)->Release();
}

HRESULT QOR3DMTooltipItemPLMDoc::GetTitle(QORUnicodeString& title) {
  title = _title;
  return S_OK;
}

HRESULT QOR3DMTooltipItemPLMDoc::GetComment(QORUnicodeString& comment) {
  comment = _comment;
  return S_OK;
}

HRESULT QOR3DMTooltipItemPLMDoc::GetLinkText(QORUnicodeString& text) {
  text = _linkText;
  return S_OK;
}

unsigned char QOR3DMTooltipItemPLMDoc::IsLinkSelectable() { return 1; }

HRESULT QOR3DMTooltipItemPLMDoc::OpenLink() { return E_NOTIMPL; }
