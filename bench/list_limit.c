// The least a listing of a directory can cost: the names read with getdents64, then one statx
// and one lgetxattr of the stored DOS attributes a name on the snapshot's threads, and a line a
// name written out (buffered, as the program's own listing is).
// Usage: list_limit DIRECTORY
#define _GNU_SOURCE
#include "limit_names.h"
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

struct listing {
    int directory_fd;
    const char* directory;
    struct name_list names;
    struct statx* statuses;
};

static void read_one(size_t i, void* context)
{
    struct listing* listing = context;
    const char* name = listing->names.names[i];
    if (statx(listing->directory_fd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &listing->statuses[i]) != 0) {
        perror(name);
        exit(1);
    }
    char path[4096];
    char value[64];
    snprintf(path, sizeof path, "%s/%s", listing->directory, name);
    lgetxattr(path, "user.DOSATTRIB", value, sizeof value); // most files have none
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: list_limit DIRECTORY\n");
        return 2;
    }
    struct listing listing;
    listing.directory = argv[1];
    listing.directory_fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing.directory_fd < 0) {
        perror(argv[1]);
        return 1;
    }
    listing.names = read_names(listing.directory_fd);
    listing.statuses = calloc(listing.names.count + 1, sizeof *listing.statuses);
    for_each_name(listing.names.count, read_one, &listing);
    for (size_t i = 0; i < listing.names.count; ++i)
        printf("%-12s %10llu %lld\n", listing.names.names[i], (unsigned long long)listing.statuses[i].stx_size,
            (long long)listing.statuses[i].stx_mtime.tv_sec);
    return 0;
}
