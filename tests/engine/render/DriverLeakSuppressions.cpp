// The software GL driver keeps a few allocations alive for the whole process (shader caches, the
// shared context that the tests never close); they are not ours, so the leak checker skips them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n";
}
