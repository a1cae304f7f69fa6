#if __has_feature(address_sanitizer)

// Leaks inside libraries, which the leak checker is to pass over: libsndfile's when it gives up on a damaged Ogg file,
// and those of the graphics driver, which has been unloaded and lost its name by the time the checker looks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n"
           "leak:<unknown module>\n";
}

#endif
