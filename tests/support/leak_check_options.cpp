// Leak-checker settings of the test programs in the sanitizer build.
//
// The leak checker of GCC 12 can crash ("Tracer caught signal 11") walking the dynamic
// thread-local storage that the OpenGL driver libraries set up under glibc 2.36, depending on
// where they land in memory. It is told not to scan thread-local storage for pointers: that can
// only report more leaks, never hide one. What this then reports are glibc's own blocks held
// from thread-local storage or its loader: the table of the loaded libraries' scopes and the
// thread's last dlerror text, which live as long as the process or the thread.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:add_to_global_resize\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n";
}
