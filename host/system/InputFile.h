// Reading what the command line names: a file, or standard input, whole.
#ifndef InputFile_h
#define InputFile_h

#include "Failure.h"
#include "FileMapping.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kevhost {

// How far an input is read: no further than `bytes` (else `tooLarge` is
// thrown, before the bytes beyond are read), nor past the first NUL byte,
// which ends the bytes read: no text a bound input holds goes on after one.
// A file of a known size beyond the bound is refused before it is read;
// an endless one (a device, a pipe) is read no further than the bound.
struct InputBound {
  size_t bytes;
  Failure tooLarge;
};

// The file's bytes, read in large blocks; throws `failure` followed by why
// when it cannot be read.
std::string ReadInputFile(const std::string& path, const Failure& failure,
                          const std::optional<InputBound>& bound = std::nullopt);
// An input's bytes, mapped or read, for as long as it lives or until let go.
class InputText {
 public:
  InputText() = default;
  explicit InputText(std::string text) : _text(std::move(text)) {}
  // Text held elsewhere too, which letting go leaves to its other holders.
  explicit InputText(std::shared_ptr<const std::string> text) : _shared(std::move(text)) {}
  // The first `size` bytes of the mapping, which the text unmaps.
  InputText(const FileMapping& mapping, size_t size) : _mapping(mapping), _size(size) {}
  InputText(InputText&& other) noexcept { *this = std::move(other); }
  InputText& operator=(InputText&& other) noexcept;
  InputText(const InputText&) = delete;
  InputText& operator=(const InputText&) = delete;
  ~InputText() { Release(); }

  std::string_view View() const {
    if (_shared) return *_shared;
    return _mapping ? std::string_view(_mapping->data, _size) : std::string_view(_text);
  }
  void Release();

 private:
  std::string _text;
  std::shared_ptr<const std::string> _shared;
  std::optional<FileMapping> _mapping;
  size_t _size = 0;
};

// The file's bytes as ReadInputFile reads them, mapped where the system maps
// a regular file, and read otherwise.
InputText ReadInputText(const std::string& path, const Failure& failure,
                        const std::optional<InputBound>& bound = std::nullopt);

// Whether reading the path again gives the same bytes: a regular file does
// (unless it was changed), a pipe or a device gives what comes next.
bool ReadsAgain(const std::string& path);

// The same for the rest of standard input; "standard input is closed" is
// why when the program was started without one.
std::string ReadStandardInput(const Failure& failure,
                              const std::optional<InputBound>& bound = std::nullopt);

// Notices a standard input closed from the start, and keeps its descriptor
// taken so that no file the program opens is read as standard input. Called
// first thing, before any file is opened; called again, answers what it
// noticed then.
bool StandardInputClosed();

}  // namespace kevhost

#endif
