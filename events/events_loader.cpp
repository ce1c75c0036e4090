// Loading the events module with dlopen and calling its entry.
#include "events_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "event_files.h"
#include "events_module.h"

namespace {

// The module beside the running program (the build folder), else in the
// module folder of the install the program belongs to (bin/../lib/monthpage).
std::vector<std::string> ModulePlaces() {
  std::vector<std::string> places;
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string dir(self, static_cast<std::size_t>(n));
    dir.erase(dir.rfind('/') + 1);
    places.push_back(dir + kEventsModuleFile);
    places.push_back(dir + MONTHPAGE_MODULE_FROM_BIN "/" + kEventsModuleFile);
  }
  return places;
}

ReadEventsEntry LoadEntry() {
  // Loaded once and kept: the events it returns live on after the call.
  static ReadEventsEntry entry = nullptr;
  if (entry) return entry;
  std::string reason;
  for (const std::string& place : ModulePlaces()) {
    void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      if (reason.empty() || ::access(place.c_str(), F_OK) == 0) reason = ::dlerror();
      continue;
    }
    entry = reinterpret_cast<ReadEventsEntry>(::dlsym(module, kReadEventsSymbol));
    if (entry) return entry;
    reason = place + ": no " + kReadEventsSymbol;
    ::dlclose(module);
  }
  throw EventsError("cannot load the events reader: " + reason);
}

}  // namespace

EventsByDay ReadEvents(const std::vector<std::string>& files, const std::string& zone,
                       CivilDay first, CivilDay last) {
  return EventsOf(ReadEventFiles(files), zone, first, last);
}

EventsByDay EventsOf(const std::vector<EventSource>& sources, const std::string& zone,
                     CivilDay first, CivilDay last) {
  const ReadEventsEntry entry = LoadEntry();
  EventsAnswer answer;
  const EventsQuery query{&sources, &zone, first, last};
  entry(&query, &answer);
  if (!answer.error.empty()) throw EventsError(answer.error);
  return std::move(answer.days);
}
