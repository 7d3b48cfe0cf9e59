/*
 * Collects names with raw getdents64 calls and spreads work on indexes over a few threads. The
 * names come in the order the kernel gives them, as heap copies that belong to the caller. Each
 * thread takes every step-th index from its own start, the calling thread included, so work runs
 * at the same time for different indexes and must not depend on their order.
 */
#define _GNU_SOURCE
#include "limit_names.h"
#include <dirent.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

struct linux_dirent64 {
    uint64_t d_ino;
    int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

struct name_list read_names(int directory_fd)
{
    struct name_list list = { NULL, 0 };
    size_t capacity = 0;
    char buffer[32768];
    for (;;) {
        long got = syscall(SYS_getdents64, directory_fd, buffer, sizeof buffer);
        if (got < 0) {
            perror("getdents64");
            exit(1);
        }
        if (got == 0)
            return list;
        for (long at = 0; at < got;) {
            struct linux_dirent64* entry = (struct linux_dirent64*)(buffer + at);
            /* The record length covers the name and its padding. Advancing before the test below
               lets a skipped entry still move the loop on. */
            at += entry->d_reclen;
            if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
                continue;
            if (list.count == capacity) {
                capacity = capacity ? capacity * 2 : 1024;
                list.names = realloc(list.names, capacity * sizeof *list.names);
                if (!list.names)
                    exit(1);
            }
            /* The next system call overwrites the buffer, so the name has to be copied out. */
            list.names[list.count++] = strdup(entry->d_name);
        }
    }
}

struct stride {
    size_t first, step, count;
    void (*work)(size_t, void*);
    void* context;
};

static void* run_stride(void* argument)
{
    struct stride* stride = argument;
    for (size_t i = stride->first; i < stride->count; i += stride->step)
        stride->work(i, stride->context);
    return NULL;
}

void for_each_name(size_t count, void (*work)(size_t i, void* context), void* context)
{
    /* 1000 names give 7 threads, or 4 on four processors; 100 names give 0, raised to 1 below. */
    size_t threads = count / 128 < 8 ? count / 128 : 8;
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    if (cores >= 1 && threads > (size_t)cores)
        threads = (size_t)cores;
    if (threads < 1)
        threads = 1;
    pthread_t helpers[8];
    struct stride strides[8];
    for (size_t t = 0; t < threads; ++t)
        strides[t] = (struct stride) { t, threads, count, work, context };
    for (size_t t = 1; t < threads; ++t)
        if (pthread_create(&helpers[t], NULL, run_stride, &strides[t]) != 0)
            exit(1);
    run_stride(&strides[0]);
    /* The strides live on this stack, so no helper may outlast the call. */
    for (size_t t = 1; t < threads; ++t)
        pthread_join(helpers[t], NULL);
}
