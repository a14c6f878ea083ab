// Only linked, never run: the rules and the check need nothing but Qt Core.
int main()
{
    return 0;
}
