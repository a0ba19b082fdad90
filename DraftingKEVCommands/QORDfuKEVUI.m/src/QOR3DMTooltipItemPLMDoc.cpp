#include "QOR3DMTooltipItemPLMDoc.h"

#include "QORAdpProtectedQueryServices.h"
#include "QORDfuKEVUICreation.h"
#include "QORFrmEditor.h"
#include "QORIInstance.h"
#include "QORIPLMDmtDocument.h"
#include "QORIPLMOpen.h"
#include "QORKEVTooltipItem.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemPLMDoc";
using Shared = QORKEVTooltipItem<QOR3DMTooltipItemPLMDoc>;

constexpr const char kUsageAttribute[] = "V_usage";
// A part whose product parents open with it.
constexpr const char kPartUsage[] = "3DPart";
constexpr const char kParentType[] = "PRODUCT";
constexpr const char kParentFilter[] = "";
// A part is opened with its parents only when the query names exactly this many.
constexpr int kParentResultsOpened = 2;
constexpr int kOpenMode = 2180;

// Lets go of every entry of a list of plain references, first to last, and empties it.
template <class T>
void ReleaseAll(QORListPtr<T>& list) {
  for (int i = 1; i <= list.Size(); ++i) {
    const QORHandle<T> entry = QORHandle<T>::Adopt(list[i]);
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
      // What a failure still hands out goes with the handle.
      QORIAdpPLMIdentificator_var id;
      if (FAILED(result->GetIdentificator(id.Receive()))) {
        ReportFalse(kSourceFile);
        continue;
      }
      ids.Append(id.Detach());
    }
  }
  for (int i = results.Size(); i >= 1; --i) {
    delete results[i];
    results.Set(i, nullptr);
  }
}

// The component's usage text, or false when it has no usage value.
bool UsageOf(QORIInstance& instance, QORUnicodeString& usage) {
  const QORIValue_var value = QORIValue_var::Adopt(instance.GetAttributeValue(kUsageAttribute));
  if (!value) return false;
  usage = value->AsText();
  return true;
}

}  // namespace

QORMetaClass* QOR3DMTooltipItemPLMDoc::meta_object = nullptr;

QORMetaClass* QOR3DMTooltipItemPLMDoc::MetaObject() {
  return Shared::MetaObject(meta_object, "QOR3DMTooltipItemPLMDoc");
}
const char* QOR3DMTooltipItemPLMDoc::ClassName() { return MetaObject()->GetName(); }
const CLSID& QOR3DMTooltipItemPLMDoc::ClassId() { return MetaObject()->GetClassId(); }
QORBaseUnknown* QOR3DMTooltipItemPLMDoc::CreateItself() { return nullptr; }
QORMetaClass* QOR3DMTooltipItemPLMDoc::GetMetaObject() const { return MetaObject(); }
const char* QOR3DMTooltipItemPLMDoc::IsA() const { return ClassName(); }
int QOR3DMTooltipItemPLMDoc::IsAKindOf(const char* name) const {
  return MetaObject()->IsAKindOf(name);
}

IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemPLMDoc(QORBaseUnknown* object,
                                                             QORBaseUnknown* second) {
  return Shared::Create(object, second);
}

QOR3DMTooltipItemPLMDoc::QOR3DMTooltipItemPLMDoc(const QORUnicodeString& title,
                                                 QORIPLMComponent* component,
                                                 const QORUnicodeString& linkText,
                                                 const QORUnicodeString& comment)
    : _texts(title, linkText, comment) {
  if (!component) {
    ReportNullPointer(kSourceFile);
    return;
  }
  // Requirements and documents have tooltip items of their own.
  if (QORKEVTooltip::IsRequirement(*component)) {
    ReportPlain(kSourceFile);
    return;
  }
  // Judged by the query's result code; whatever it hands out goes with the handle.
  QORIPLMDmtDocument_var document;
  if (SUCCEEDED(component->QueryInterface(IID_QORIPLMDmtDocument, document.Receive()))) {
    ReportPlain(kSourceFile);
    return;
  }
  _component = component;
}

QOR3DMTooltipItemPLMDoc::~QOR3DMTooltipItemPLMDoc() = default;

HRESULT QOR3DMTooltipItemPLMDoc::GetTitle(QORUnicodeString& title) {
  return _texts.GetTitle(title);
}
HRESULT QOR3DMTooltipItemPLMDoc::GetComment(QORUnicodeString& comment) {
  return _texts.GetComment(comment);
}
HRESULT QOR3DMTooltipItemPLMDoc::GetLinkText(QORUnicodeString& text) {
  return _texts.GetLinkText(text);
}
unsigned char QOR3DMTooltipItemPLMDoc::IsLinkSelectable() { return _texts.IsLinkSelectable(); }

HRESULT QOR3DMTooltipItemPLMDoc::OpenLink() {
  if (!_component) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  if (!QORFrmEditor::GetCurrentEditor()) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  QORIPLMOpen_var service;
  QORPLMServices::GetOpenServices(service.Receive());  // judged by the service alone
  if (!service) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  const QORIInstance_var instance = QORQuery<QORIInstance>(_component);
  if (!instance) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  QORUnicodeString usage;
  if (!UsageOf(*instance, usage)) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }

  // The list owns its entries until they are released after the open.
  QORListPtrQORIAdpPLMIdentificator ids;
  QORIAdpPLMIdentificator_var own;
  _component->GetIdentificator(own.Receive());  // opened even without one
  ids.Append(own.Detach());
  // A part opens with its parents, found from its own identificator, the first entry.
  if (usage == QORUnicodeString(kPartUsage)) AppendPartParents(ids[1], ids);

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
