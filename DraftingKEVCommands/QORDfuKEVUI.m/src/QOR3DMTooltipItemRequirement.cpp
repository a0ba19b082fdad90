#include "QOR3DMTooltipItemRequirement.h"

#include "QORCommandHeader.h"
#include "QORDfuKEVUICreation.h"
#include "QORDictionary.h"
#include "QORFrmEditor.h"
#include "QORMetaClass.h"
#include "QORPathElement.h"
#include "QORSystem.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemRequirement";

// The command header of the requirement web viewer, and how it is made when
// the session does not know it yet.
constexpr const char kViewerHeader[] = "QORRequirementOpenWebViewerCmdHdr";
constexpr const char kViewerModule[] = "PLMWebReqAuthoringAddIn";
constexpr const char kViewerCommand[] = "QORRequirementEmbeddedWebBrowsingForReqCmd";
constexpr const char kViewerResources[] = "QORRequirement";
constexpr const char kViewerFramework[] = "DraftingKEVCommands";

// The viewer's header, found or made; `made` tells whether the caller holds
// a reference of its own on it.
QORBaseUnknown* ViewerHeader(bool& made) {
  QORBaseUnknown* header = QORCommandHeader::GetHeaderFromList(kViewerHeader, 0);
  made = !header;
  if (made)
    header = CreateCmdHdrArgs(kViewerHeader, kViewerModule, kViewerCommand, nullptr,
                              kViewerResources, kViewerFramework, QORFrmAvailable);
  return header;
}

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

QOR3DMTooltipItemRequirement::QOR3DMTooltipItemRequirement(const QORUnicodeString& title, QORIPLMComponent* requirement,
             const QORUnicodeString& linkText, const QORUnicodeString& comment)
    : _title(title), _comment(comment), _linkText(linkText), _requirement(nullptr) {
  if (!requirement) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return;
  }
  QORBaseUnknown* entity = requirement->QueryInterface("QORIReqEntity");
  if (!entity) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return;
  }
  entity->Release();
  _requirement = requirement;
  _requirement->AddRef();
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

HRESULT QOR3DMTooltipItemRequirement::OpenLink() {
  if (!_requirement) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
  if (!editor) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  QORCSO* selection = editor->GetCSO();
  if (!selection) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  // The viewer command works on the selection: the requirement alone.
  selection->Empty(1);
  QORPathElement* path = new QORPathElement(_requirement);
  if (!path) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  selection->AddElement(path, 1);
  path->Release();

  bool made = false;
  QORBaseUnknown* header = ViewerHeader(made);
  auto* command = static_cast<QORCommandHeader*>(
      QORSysDynamicCast(QORCommandHeader::MetaObject(), header));
  if (!command) {
    __OmyAssertionFailed(kSourceFile, __LINE__);
    if (made && header) header->Release();
    return E_UNEXPECTED;
  }
  command->StartCommand();  // the command's own outcome is not ours
  if (made) header->Release();
  return S_OK;
}
