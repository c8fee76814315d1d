// Stands for a module another user has put where the program might look
// for its own: loading it runs its constructor, which leaves a line saying
// with whose rights it ran.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

__attribute__((constructor)) static void PlantedModuleRan()
{
    const char *marker = std::getenv("PLANTED_MARKER");
    if (!marker)
        return;
    if (FILE *file = std::fopen(marker, "a")) {
        std::fprintf(file, "planted module ran as uid=%d\n", int(::geteuid()));
        std::fclose(file);
    }
}
