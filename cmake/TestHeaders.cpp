// The program the test programs' precompiled headers are made with (see TestPrograms.cmake).
int main() {
    return 0;
}
