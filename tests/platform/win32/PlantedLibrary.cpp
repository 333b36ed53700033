// A library laid beside the tests' programs, as one could lay it into a folder that every
// user may write to.
extern "C" __declspec(dllexport) int PlantedLibraryMark() {
    return 42;
}
