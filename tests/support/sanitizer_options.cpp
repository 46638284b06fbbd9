// The leak checker's defaults in every test program (ASAN_OPTIONS still adds to them).
//
// Mesa loads its drivers with dlopen, and their dynamic thread-local blocks can leave entries in
// a thread's TLS vector that the leak checker's thread scan of this glibc reads as blocks at
// wild addresses: the scan then crashes at exit ("Tracer caught signal 11"), however clean the
// test was. Not tracking dynamic TLS keeps the leak check itself.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
