// convmain's entry point.
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    const char* root = std::getenv("ZUR_ROOT");
    // ZUR_ROOT wins when set; otherwise HOME plus /zur (HOME=/home/a gives /home/a/zur), or ./zur
    // without HOME.
    std::string where = root ? root : std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/zur";
    std::printf("실행 환경이 준비되었습니다: %s\n변환 프로그램의 화면은 아직 없습니다.\n", where.c_str());
    return 0;
}
