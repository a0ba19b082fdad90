// Default contextual-menu answers of a drafting view, each given in its row
// of QORDftContextualMenuCommands.def: the usual commands are offered, the
// view is neither locked nor explodable. Reserved actions, view-text
// alignment and displaying the view are not offered by default: a drafting
// view that allows them says so itself (the generic alignment rule allows it).
#include "QORDftContextualMenuInfosAdapt.h"

QORDftContextualMenuInfosAdapt::QORDftContextualMenuInfosAdapt() = default;
QORDftContextualMenuInfosAdapt::~QORDftContextualMenuInfosAdapt() = default;

#define QOR_MENU_ASK(name, answer) \
  HRESULT QORDftContextualMenuInfosAdapt::name() { return answer; }
#define QOR_MENU_ASK_FILLING(name, type, parameter, answer, filled) \
  HRESULT QORDftContextualMenuInfosAdapt::name(type& parameter) {   \
    parameter = filled;                                             \
    return answer;                                                  \
  }
#include "QORDftContextualMenuCommands.def"

HRESULT QORDftContextualMenuInfosAdapt::AllowViewTextAlignmentGeneric() { return S_OK; }
