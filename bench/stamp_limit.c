// The least a stamp of every file in a directory can cost: the names read with getdents64, then
// one utimensat a file on the snapshot's threads. Nothing checked, nothing else asked.
// Usage: stamp_limit DIRECTORY SECONDS
#define _GNU_SOURCE
#include "limit_names.h"
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

struct stamp {
    int directory_fd;
    struct name_list names;
    struct timespec times[2];
};

static void stamp_one(size_t i, void* context)
{
    struct stamp* stamp = context;
    if (utimensat(stamp->directory_fd, stamp->names.names[i], stamp->times, AT_SYMLINK_NOFOLLOW) != 0) {
        perror(stamp->names.names[i]);
        exit(1);
    }
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: stamp_limit DIRECTORY SECONDS\n");
        return 2;
    }
    struct stamp stamp;
    stamp.directory_fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (stamp.directory_fd < 0) {
        perror(argv[1]);
        return 1;
    }
    stamp.times[0] = (struct timespec) { 0, UTIME_OMIT };
    stamp.times[1] = (struct timespec) { atol(argv[2]), 0 };
    stamp.names = read_names(stamp.directory_fd);
    for_each_name(stamp.names.count, stamp_one, &stamp);
    return 0;
}
