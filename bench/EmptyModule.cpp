// A shared library with nothing in it: what dlopen costs before any module's
// symbols or registrations, the floor of loading the module.
