#pragma once
// The resource module as the build made it, loaded once per test program (ZARVO_MODULE names it).
#include "resources/ResourceModule.h"
#include <stdexcept>

#ifndef ZARVO_MODULE
#error "ZARVO_MODULE names the built module for the test program"
#endif

namespace zarvo::test {

inline const ResourceModule& BuiltModule()
{
    static const ResourceModule module = [] {
        auto loaded = ResourceModule::LoadFile(ZARVO_MODULE);
        if (!loaded.ok())
            throw std::runtime_error(loaded.error());
        return loaded.release_value();
    }();
    return module;
}

}
