// The session's editor: present unless a test or scene says otherwise, with
// a selection and an active path that a reset empties.
#include "QORFrmEditor.h"
#include "QORStandInSession.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"
#include "QORStandInState.h"

// Keeps the session's one editor, whether it is shown, and a running count of selection changes.
// The selection and the active path are members of the editor itself. QORCSO reports its edits to
// Changed, and PathChanged reports edits made inside a selected path, so a reader can compare two
// counts instead of two selections.
struct QORFrmEditorWorld {
  QORFrmEditor editor;
  bool present = true;
  // A reset empties the selection and so counts as a change itself; starting again from zero could
  // repeat a number that a reader has already seen.
  uint64_t selectionChanges = 0;  // never reset

  static QORFrmEditorWorld& Get() {
    static QORFrmEditorWorld* world = [] {
      auto* w = new QORFrmEditorWorld;
      QORStandIn::OnReset(&Reset);
      return w;
    }();
    return *world;
  }

  static void Reset() {
    QORFrmEditorWorld& w = Get();
    w.present = true;
    w.editor._cso.Empty(0);
    SetActive(nullptr);
  }

  // Takes over the caller's reference without adding one, and releases the path it replaces. Pass
  // a newly made path or null, not the path already held.
  static void SetActive(QORPathElement* path) {
    if (QORPathElement* old = w().editor._activePath) old->Release();
    w().editor._activePath = path;
  }
  static QORFrmEditorWorld& w() { return Get(); }
  static QORCSO& Selection() { return Get().editor._cso; }
  // Another selection than the session's changes nothing the session shows.
  static void Changed(const QORCSO* selection) {
    if (selection == &Selection()) ++Get().selectionChanges;
  }

  static void Describe(QORStandInStateWriter& state) {
    const QORFrmEditorWorld& w = Get();
    state.Add(w.present);
    DescribePath(state, w.editor._activePath);
    const QORCSO& selection = w.editor._cso;
    state.Add(selection.GetSize());
    for (int i = 1; i <= selection.GetSize(); ++i) DescribePath(state, selection.GetElement(i));
  }
  static void DescribePath(QORStandInStateWriter& state, const QORPathElement* path) {
    // -1 marks an absent path, which keeps it apart from an empty one with size 0.
    state.Add(path ? path->GetSize() : -1);
    // Items of a path count from 0, unlike the elements of a selection, which count from 1.
    for (int i = 0; path && i < path->GetSize(); ++i) state.AddObject(path->GetItem(i));
  }
};

namespace {
const QORStandInStateDescriber kDescribeEditor{"editor", &QORFrmEditorWorld::Describe};
}  // namespace

void QORCSO::Empty(int mode) {
  QORStandInGate::RecordArguments("QORCSO::Empty", mode);
  // Gives back the reference that AddElement took for each entry. The change is counted even if
  // the selection was already empty.
  for (QORPathElement* e : _elements) e->Release();
  _elements.clear();
  QORFrmEditorWorld::Changed(this);
}

void QORCSO::AddElement(QORPathElement* element, int mode) {
  QORStandInGate::RecordArguments("QORCSO::AddElement", mode);
  // A null element is ignored: its mode is recorded, but no change is counted.
  if (!element) return;
  element->AddRef();
  _elements.push_back(element);
  QORFrmEditorWorld::Changed(this);
}

QORPathElement* QORCSO::GetElement(int index) const {
  // With two elements, index 1 gives _elements[0] and index 2 gives _elements[1], while 0 and 3
  // give null. The pointer is lent without a reference.
  return index >= 1 && index <= GetSize() ? _elements[static_cast<size_t>(index - 1)] : nullptr;
}

QORFrmEditor* QORFrmEditor::GetCurrentEditor() {
  if (QORStandInGate::Fails("QORFrmEditor::GetCurrentEditor")) return nullptr;
  QORFrmEditorWorld& w = QORFrmEditorWorld::Get();
  return w.present ? &w.editor : nullptr;
}

QORCSO* QORFrmEditor::GetCSO() {
  if (QORStandInGate::Fails("QORFrmEditor::GetCSO")) return nullptr;
  return &_cso;
}

QORPathElement& QORFrmEditor::GetActivePath() {
  // Made on demand because the method returns a reference and so cannot answer null. The new path
  // stays on as the active one, so asking alters the state that Describe writes.
  if (!_activePath) _activePath = QORStandInNewObject<QORPathElement>();
  return *_activePath;
}

namespace QORStandIn {

// Hides the editor from GetCurrentEditor only; its selection and active path remain, and
// CurrentSelection still reaches them.
void SetEditorPresent(bool present) { QORFrmEditorWorld::Get().present = present; }

void SetActivePath(QORBaseUnknown* object) {
  QORFrmEditorWorld::SetActive(object ? QORStandInNewObject<QORPathElement>(object) : nullptr);
}

QORCSO& CurrentSelection() { return QORFrmEditorWorld::Selection(); }

uint64_t SelectionChanges() { return QORFrmEditorWorld::Get().selectionChanges; }

void PathChanged(const QORPathElement* path) {
  const QORCSO& selection = QORFrmEditorWorld::Selection();
  // Compares by address, so an equal path held elsewhere counts for nothing, while a path selected
  // twice counts as two changes.
  for (int i = 1; i <= selection.GetSize(); ++i)
    if (selection.GetElement(i) == path) QORFrmEditorWorld::Changed(&selection);
}

}  // namespace QORStandIn
