#include "QOR3DMTooltipItemRequirement.h"

#include "QORDfuKEVUICreation.h"
#include "QORDictionary.h"
#include "QORMetaClass.h"
#include "QORSystem.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemRequirement";
}  // namespace

QORMetaClass* QOR3DMTooltipItemRequirement::meta_object = nullptr;

QORMetaClass* QOR3DMTooltipItemRequirement::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("QOR3DMTooltipItemRequirement", QOR_TYPE_IMPLEMENTATION,
                                         QORI3DMTooltipItem::MetaObject(), "QORNull",
                                         "DraftingKEVCommands", sizeof(QOR3DMTooltipItemRequirement));
  return meta_object;
}

const char* QOR3DMTooltipItemRequirement::ClassName() { return MetaObject()->GetName(); }
const CLSID& QOR3DMTooltipItemRequirement::ClassId() { return MetaObject()->GetClassId(); }
QORBaseUnknown* QOR3DMTooltipItemRequirement::CreateItself() { return nullptr; }
QORMetaClass* QOR3DMTooltipItemRequirement::GetMetaObject() const { return MetaObject(); }
const char* QOR3DMTooltipItemRequirement::IsA() const { return ClassName(); }
int QOR3DMTooltipItemRequirement::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemRequirement(QORBaseUnknown* object,
                                                                      QORBaseUnknown* second) {
  return ToCreateBOA(object, second, QOR3DMTooltipItemRequirement::MetaObject(), IID_QORI3DMTooltipItem,
                     &QOR3DMTooltipItemRequirement::CreateItself);
}

IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement(QORBaseUnknown*,
                                                                          QORBaseUnknown*) {
  return nullptr;
}

QOR3DMTooltipItemRequirement::QOR3DMTooltipItemRequirement(const QORUnicodeString& title, QORIPLMComponent* requirement,
             const QORUnicodeString& linkText, const QORUnicodeString& comment)
    : _title(title), _comment(comment), _linkText(linkText), _requirement(requirement) {
  if (_requirement)
    _requirement->AddRef();
  else
    __OmyAssertionFailed(kSourceFile, __LINE__);
}

QOR3DMTooltipItemRequirement::~QOR3DMTooltipItemRequirement() {
  if (_requirement) std::exchange(_requirement, nullptr)->Release();
}

HRESULT QOR3DMTooltipItemRequirement::GetTitle(QORUnicodeString& title) {
  title = _title;
  return S_OK;
}

HRESULT QOR3DMTooltipItemRequirement::GetComment(QORUnicodeString& comment) {
  comment = _comment;
  return S_OK;
}

HRESULT QOR3DMTooltipItemRequirement::GetLinkText(QORUnicodeString& text) {
  text = _linkText;
  return S_OK;
}

unsigned char QOR3DMTooltipItemRequirement::IsLinkSelectable() { return 1; }

HRESULT QOR3DMTooltipItemRequirement::OpenLink() { return E_NOTIMPL; }
