// Built into the game and every test program. Under the leak checker these allocations are not
// ours: OpenSSL keeps the per-thread state of the download thread after that thread has ended,
// and Mesa's GL driver keeps a little state it never frees.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n"
           "leak:_dri.so\n";
}

#if defined(__SANITIZE_ADDRESS__)
// The GL driver is unloaded before the leak check, which could then name none of its frames and
// so suppress nothing by module. Under the sanitizers no library is unloaded.
extern "C" int dlclose(void*);
extern "C" int dlclose(void*) {
    return 0;
}
#endif
