/*
 * Gives a tooltip its texts for a requirement and opens that requirement in the web viewer when
 * the link is followed. The constructor keeps a component only if it is a requirement, and
 * OpenLink works from what was kept. The link passes the requirement through the current editor's
 * selection, not as an argument, so the selection must be filled before the command starts.
 * Failures on the way are reported and returned as E_UNEXPECTED.
 */
#include "QOR3DMTooltipItemRequirement.h"

#include "QORCommandHeader.h"
#include "QORDfuKEVUICreation.h"
#include "QORFrmEditor.h"
#include "QORKEVTooltipItem.h"
#include "QORPathElement.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemRequirement";
using Shared = QORKEVTooltipItem<QOR3DMTooltipItemRequirement>;

// The command header of the requirement web viewer, and how it is made when
// the session does not know it yet.
constexpr const char kViewerHeader[] = "QORRequirementOpenWebViewerCmdHdr";
constexpr const char kViewerModule[] = "PLMWebReqAuthoringAddIn";
constexpr const char kViewerCommand[] = "QORRequirementEmbeddedWebBrowsingForReqCmd";
constexpr const char kViewerResources[] = "QORRequirement";
constexpr const char kViewerFramework[] = "DraftingKEVCommands";

// The viewer's header, found or made. A header found is the session's and
// borrowed; one made here is the caller's, held in `madeHere`.
QORBaseUnknown* ViewerHeader(QORBaseUnknown_var& madeHere) {
  // The lookup comes first so that a header the session already knows is reused; `madeHere` then
  // stays as the caller passed it.
  if (QORBaseUnknown* found = QORCommandHeader::GetHeaderFromList(kViewerHeader, 0)) return found;
  madeHere = QORBaseUnknown_var::Adopt(CreateCmdHdrArgs(kViewerHeader, kViewerModule,
                                                        kViewerCommand, nullptr, kViewerResources,
                                                        kViewerFramework, QORFrmAvailable));
  // The returned pointer does not carry a reference of its own: it is valid only while the caller
  // keeps `madeHere`.
  return madeHere;
}

}  // namespace

QORMetaClass* QOR3DMTooltipItemRequirement::meta_object = nullptr;

QORMetaClass* QOR3DMTooltipItemRequirement::MetaObject() {
  return Shared::MetaObject(meta_object, "QOR3DMTooltipItemRequirement");
}
const char* QOR3DMTooltipItemRequirement::ClassName() { return MetaObject()->GetName(); }
const CLSID& QOR3DMTooltipItemRequirement::ClassId() { return MetaObject()->GetClassId(); }
// Makes no object: a requirement item is built through the constructor below, with its texts and
// component.
QORBaseUnknown* QOR3DMTooltipItemRequirement::CreateItself() { return nullptr; }
QORMetaClass* QOR3DMTooltipItemRequirement::GetMetaObject() const { return MetaObject(); }
const char* QOR3DMTooltipItemRequirement::IsA() const { return ClassName(); }
int QOR3DMTooltipItemRequirement::IsAKindOf(const char* name) const {
  return MetaObject()->IsAKindOf(name);
}

IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemRequirement(QORBaseUnknown* object,
                                                                  QORBaseUnknown* second) {
  return Shared::Create(object, second);
}

QOR3DMTooltipItemRequirement::QOR3DMTooltipItemRequirement(const QORUnicodeString& title,
                                                           QORIPLMComponent* requirement,
                                                           const QORUnicodeString& linkText,
                                                           const QORUnicodeString& comment)
    : _texts(title, linkText, comment) {
  // This test must precede IsRequirement, which takes the component by reference. After either
  // rejection the item exists with its texts but `_requirement` stays unset, so OpenLink ends at
  // its first check.
  if (!requirement) {
    ReportShort(kSourceFile);
    return;
  }
  if (!QORKEVTooltip::IsRequirement(*requirement)) {
    ReportShort(kSourceFile);
    return;
  }
  _requirement = requirement;
}

QOR3DMTooltipItemRequirement::~QOR3DMTooltipItemRequirement() = default;

HRESULT QOR3DMTooltipItemRequirement::GetTitle(QORUnicodeString& title) {
  return _texts.GetTitle(title);
}
HRESULT QOR3DMTooltipItemRequirement::GetComment(QORUnicodeString& comment) {
  return _texts.GetComment(comment);
}
HRESULT QOR3DMTooltipItemRequirement::GetLinkText(QORUnicodeString& text) {
  return _texts.GetLinkText(text);
}
unsigned char QOR3DMTooltipItemRequirement::IsLinkSelectable() { return _texts.IsLinkSelectable(); }

HRESULT QOR3DMTooltipItemRequirement::OpenLink() {
  if (!_requirement) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  // The editor is fetched anew for each opening, so the link acts on the editor current at that
  // moment and not on the one current when the item was built.
  QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
  if (!editor) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  // Tested before anything is changed: the returns up to here leave the selection as it was.
  QORCSO* selection = editor->GetCSO();
  if (!selection) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  // The viewer command works on the selection: the requirement alone.
  selection->Empty(1);
  // Adopt takes over the reference the new object starts with, so the Reset below gives back
  // exactly the one held here. If this step fails, the selection has already been emptied.
  QORPathElement_var path = QORPathElement_var::Adopt(new QORPathElement(_requirement));
  if (!path) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  selection->AddElement(path, 1);
  path.Reset();  // the selection holds its own

  QORBaseUnknown_var madeHere;  // released when the operation ends
  // `madeHere` is declared in this scope, outside ViewerHeader, because a header made there must
  // outlive StartCommand.
  QORBaseUnknown* header = ViewerHeader(madeHere);
  // QORSysDynamicCast does the type check; the static_cast only gives its result the right pointer
  // type. A null result ends the operation with a report, with the requirement left selected.
  auto* command =
      static_cast<QORCommandHeader*>(QORSysDynamicCast(QORCommandHeader::MetaObject(), header));
  if (!command) {
    ReportShort(kSourceFile);
    return E_UNEXPECTED;
  }
  command->StartCommand();  // the command's own outcome is not ours
  return S_OK;
}
