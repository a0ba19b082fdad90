// The current editor of the session, its selection (QORCSO) and its active path.
#ifndef QORFrmEditor_h
#define QORFrmEditor_h

#include "QORPathElement.h"

// The editor's current selection: paths of selected objects.
class QOR_PLATFORM_API QORCSO {
 public:
  // Deselects everything.
  void Empty(int notify = 1);
  // Selects the path; the selection keeps its own reference.
  void AddElement(QORPathElement* element, int notify = 1);
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // The selected path at a position from 1, or null.
  QORPathElement* GetElement(int index) const;

 private:
  friend class QORFrmEditor;
  std::vector<QORPathElement*> _elements;
};

class QOR_PLATFORM_API QORFrmEditor {
 public:
  // The current editor, or null when the session has none. Not a new reference.
  static QORFrmEditor* GetCurrentEditor();
  // The editor's selection, or null.
  QORCSO* GetCSO();
  // The path of the object being edited.
  QORPathElement& GetActivePath();

 private:
  QORCSO _cso;
  QORPathElement* _activePath = nullptr;
  friend struct QORFrmEditorWorld;
};

#endif
