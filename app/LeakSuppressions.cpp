// Built into the game and every test program. Under the leak checker this allocation is not
// ours: OpenSSL keeps the per-thread state of the download thread after that thread has ended.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n";
}
