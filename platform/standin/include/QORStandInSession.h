// What a session of this stand-in holds, set by tests and the host: the
// frame context, the editor and its active path, the selection, objects
// known under a command-header identifier, and the settings repositories.
// ResetWorld brings every one of them back to its start.
#ifndef QORStandInSession_h
#define QORStandInSession_h

#include "QORFrmEditor.h"

#include <cstdint>
#include <vector>

namespace QORStandIn {

// The session enters a context with these names; after every reset it is
// outside any context.
QOR_PLATFORM_API void SetFrameContext(const char* workshop, const char* workbench);
QOR_PLATFORM_API void ClearFrameContext();

// Whether the session has a current editor (it has one after every reset).
QOR_PLATFORM_API void SetEditorPresent(bool present);
// The editor's active path becomes a path to `object` (empty for null).
QOR_PLATFORM_API void SetActivePath(QORBaseUnknown* object);
// The session editor's selection, reached without the editor being asked
// (no fault point), for the stand-in's services and tests.
QOR_PLATFORM_API QORCSO& CurrentSelection();
// How many times the session's selection has changed: a path selected, the
// selection emptied (even when it was empty), or a selected path changed.
// It only grows, a reset included, so that whoever reads the same count
// twice knows the selection stayed as it was in between.
QOR_PLATFORM_API uint64_t SelectionChanges();

// Makes any object known under a header identifier, as a badly registered
// header would be; the platform keeps a reference until ResetWorld.
QOR_PLATFORM_API void KnowAsHeader(const char* id, QORBaseUnknown* object);

// The settings repository of that name exists from now on (empty when new).
QOR_PLATFORM_API void DefineSettingRepository(const char* repository);
// Stores the attribute's values in the repository (made when needed),
// replacing what it held.
QOR_PLATFORM_API void SetSetting(const char* repository, const char* attribute,
                                 std::vector<int> values);
QOR_PLATFORM_API void RemoveSetting(const char* repository, const char* attribute);

}  // namespace QORStandIn

#endif
