#include "QOR3DMTooltipItemPLMDoc.h"

#include "QORAdpProtectedQueryServices.h"
#include "QORDfuKEVUICreation.h"
#include "QORDictionary.h"
#include "QORFrmEditor.h"
#include "QORIInstance.h"
#include "QORIPLMDmtDocument.h"
#include "QORIPLMOpen.h"
#include "QORMetaClass.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemPLMDoc";

constexpr const char kUsageAttribute[] = "V_usage";
// A part whose product parents open with it.
constexpr const char kPartUsage[] = "3DPart";
constexpr const char kParentType[] = "PRODUCT";
constexpr const char kParentFilter[] = "";
// A part is opened with its parents only when the query names exactly this many.
constexpr int kParentResultsOpened = 2;
constexpr int kOpenMode = 2180;

// Holds one reference for the span of an operation.
template <class T>
class OwningPtr {
 public:
  explicit OwningPtr(T* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  ~OwningPtr() {
    if (_p) _p->Release();
  }
  OwningPtr(const OwningPtr&) = delete;
  OwningPtr& operator=(const OwningPtr&) = delete;

  bool IsNull() const { return !_p; }
  T* operator->() const {
    if (!_p) ReportAssertion("", "Illegal call", kSourceFile, __LINE__);
    return _p;
  }

 private:
  T* _p;
};

// Releases every entry of a list of plain references, first to last, and empties it.
template <class T>
void ReleaseAll(QORListPtr<T>& list) {
  for (int i = 1; i <= list.Size(); ++i)
    if (T* entry = list[i]) {
      entry->Release();
      list.Set(i, nullptr);
    }
  list.RemoveAll();
}

// Appends the identificators of the two parents that a part opens with,
// reporting each result that cannot give one. Every result is deleted.
void AppendPartParents(QORIAdpPLMIdentificator* part, QORListPtrQORIAdpPLMIdentificator& ids) {
  QORListPtrQORAdpQueryResult results;
  QORAdpProtectedQueryServices::GetParentsWithInstancesFromRepRef(part, results, kParentType,
                                                                  kParentFilter);
  if (results.Size() == kParentResultsOpened) {
    for (int i = 1; i <= kParentResultsOpened; ++i) {
      QORAdpQueryResult* result = results[i];
      if (!result) {
        ReportNullPointer(kSourceFile);
        continue;
      }
      QORIAdpPLMIdentificator* id = nullptr;
      if (FAILED(result->GetIdentificator(&id))) {
        ReportFalse(kSourceFile);
        if (id) id->Release();  // a failure that still handed something out
        continue;
      }
      ids.Append(id);
    }
  }
  for (int i = results.Size(); i >= 1; --i) {
    delete results[i];
    results.Set(i, nullptr);
  }
}

// The component's usage text, or false when it has no usage value.
bool UsageOf(QORIInstance* instance, QORUnicodeString& usage) {
  QORIValue* value = instance->GetAttributeValue(kUsageAttribute);
  if (!value) return false;
  usage = value->AsText();
  value->Release();
  return true;
}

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

QOR3DMTooltipItemPLMDoc::QOR3DMTooltipItemPLMDoc(const QORUnicodeString& title, QORIPLMComponent* component,
             const QORUnicodeString& linkText, const QORUnicodeString& comment)
    : _title(title), _comment(comment), _linkText(linkText), _component(nullptr) {
  if (!component) {
    ReportNullPointer(kSourceFile);
    return;
  }
  // Requirements and documents have tooltip items of their own.
  if (QORBaseUnknown* requirement = component->QueryInterface("QORIReqEntity")) {
    ReportAssertion("", "", kSourceFile, __LINE__);
    requirement->Release();
    return;
  }
  void* document = nullptr;
  if (SUCCEEDED(component->QueryInterface(IID_QORIPLMDmtDocument, &document))) {
    ReportAssertion("", "", kSourceFile, __LINE__);
    if (document) static_cast<QORBaseUnknown*>(document)->Release();
    return;
  }
  _component = component;
  _component->AddRef();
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

HRESULT QOR3DMTooltipItemPLMDoc::OpenLink() {
  if (!_component) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  if (!QORFrmEditor::GetCurrentEditor()) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  QORIPLMOpen* found = nullptr;
  QORPLMServices::GetOpenServices(&found);  // judged by the service alone
  OwningPtr<QORIPLMOpen> service(found);
  if (found) found->Release();
  if (service.IsNull()) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  QORIInstance_var instance(_component);
  if (!instance) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  QORUnicodeString usage;
  if (!UsageOf(instance, usage)) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }

  QORListPtrQORIAdpPLMIdentificator ids;
  QORIAdpPLMIdentificator* own = nullptr;
  _component->GetIdentificator(&own);  // opened even without one
  ids.Append(own);
  if (usage == QORUnicodeString(kPartUsage)) AppendPartParents(own, ids);

  QORMQDNavOpenParameters parameters;
  parameters.SetModeValue(kOpenMode);
  QORListPtrQORBaseUnknown opened;
  QORListValQORString messages;
  QORString errorText;
  const HRESULT result =
      service->OpenObjects(ids, ids, parameters, messages, errorText, opened, true, false);
  ReleaseAll(ids);
  ReleaseAll(opened);
  return result;
}
