// The system's commctrl.h has an inline DSA_Sort that calls one which MinGW's import library lacks. Keeping every
// inline function keeps that one too, so its import's slot is given here.
extern "C"
{
    void* __imp_DSA_Sort = nullptr;
}

int main()
{
    return 0;
}
