// What the limit programs share: a directory's names read with getdents64, and work spread over
// the threads the program's directory snapshot uses for the same number of entries.
#ifndef LIMIT_NAMES_H
#define LIMIT_NAMES_H

#include <stddef.h>

struct name_list {
    char** names;
    size_t count;
};

// Every name in the open directory but "." and "..", read with getdents64 alone; exits on failure.
struct name_list read_names(int directory_fd);

// Runs work(i, context) for every i below count: one thread per 128 entries, at most 8 and at most
// one per processor, as the snapshot does.
void for_each_name(size_t count, void (*work)(size_t i, void* context), void* context);

#endif
