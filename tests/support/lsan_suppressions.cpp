// Leaks of system libraries that the window tests cannot free: fontconfig
// and dbus keep their caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
