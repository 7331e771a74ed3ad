// The splash ("splash.vx") and credits ("credits.vx") stand-ins: they show nothing and end at once. The
// program that started them goes on by itself (lobbypack stays open behind the credits).

int main() {
    return 0;
}
