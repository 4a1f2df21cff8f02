// xwatch: runs a command (the game in a window) and, every 20 ms, looks at the first top-level window
// that appears on the X display: when it is mapped, its first picture that is not black, the first
// table picture (mostly green), the first face-up card on it (white on the green), and the last
// change of the picture. The command's standard error is read line by line and each line that
// contains MARK (see -m) is timed as well; with -a every line of it is printed to standard output as
// "line MILLISECONDS TEXT" when it arrives (the steps of the start, as the game logs them); with
// -f DIR every new picture is written there at a quarter of its size as MILLISECONDS.ppm. Prints
// "name milliseconds" lines, times from the start of the command.
// Built by scripts/start-figures.sh: cc -O2 -o xwatch xwatch.c -lX11
//   xwatch [-m MARK] [-a] [-f DIR] [-t SECONDS] -- COMMAND ARGS...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The command's standard error, read as far as it has come: each whole line is passed on, timed
// when it holds MARK, and printed with its time under -a.
static const char* mark = NULL;
static int all = 0;
static double markAt = -1;
static char line[8192];
static size_t used = 0;

static void ReadLines(int fd, double start) {
  ssize_t got;
  while ((got = read(fd, line + used, sizeof line - 1 - used)) > 0) {
    used += (size_t)got;
    line[used] = 0;
    char* end;
    while ((end = strchr(line, '\n')) != NULL) {
      *end = 0;
      const double t = NowMs() - start;
      if (mark && markAt < 0 && strstr(line, mark)) markAt = t;
      if (all) printf("line %.0f %s\n", t, line);
      fprintf(stderr, "%s\n", line);
      memmove(line, end + 1, used - (size_t)(end + 1 - line) + 1);
      used -= (size_t)(end + 1 - line);
    }
    if (used >= sizeof line - 1) used = 0;
  }
}

// The picture at a quarter of its size, as a binary PPM named by its time.
static void WriteFrame(const char* folder, double ms, XImage* image, int width, int height) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%05.0f.ppm", folder, ms);
  FILE* f = fopen(path, "wb");
  if (!f) return;
  fprintf(f, "P6\n%d %d\n255\n", (width + 3) / 4, (height + 3) / 4);
  for (int y = 0; y < height; y += 4)
    for (int x = 0; x < width; x += 4) {
      unsigned long p = XGetPixel(image, x, y);
      unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
      fwrite(rgb, 1, 3, f);
    }
  fclose(f);
}

static int Known(Window* list, int n, Window w) {
  for (int i = 0; i < n; ++i)
    if (list[i] == w) return 1;
  return 0;
}

int main(int argc, char** argv) {
  double seconds = 8;
  const char* frames = NULL;
  int at = 1;
  for (; at < argc && strcmp(argv[at], "--") != 0; ++at) {
    if (!strcmp(argv[at], "-m") && at + 1 < argc) mark = argv[++at];
    else if (!strcmp(argv[at], "-t") && at + 1 < argc) seconds = atof(argv[++at]);
    else if (!strcmp(argv[at], "-a")) all = 1;
    else if (!strcmp(argv[at], "-f") && at + 1 < argc) frames = argv[++at];
  }
  if (at + 1 >= argc) {
    fprintf(stderr, "usage: xwatch [-m MARK] [-a] [-f DIR] [-t SECONDS] -- COMMAND ARGS...\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "xwatch: no X display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display), parent, *children = NULL, *before = NULL;
  unsigned count = 0, beforeCount = 0;
  XQueryTree(display, root, &root, &parent, &before, &beforeCount);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  const double start = NowMs();
  pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    execvp(argv[at + 1], argv + at + 1);
    _exit(127);
  }
  close(pipeFds[1]);
  fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  Window window = 0;
  double mapped = -1, picture = -1, table = -1, card = -1, lastChange = -1;
  double tableWhite = -1;
  unsigned long lastHash = 0;
  int status = 0, ended = 0;
  while (NowMs() - start < seconds * 1000) {
    // The command's standard error: passed on, and MARK timed.
    ReadLines(pipeFds[0], start);
    if (waitpid(child, &status, WNOHANG) == child) {
      ended = 1;
      break;
    }
    if (!window) {
      if (children) XFree(children);
      children = NULL;
      XQueryTree(display, root, &root, &parent, &children, &count);
      for (unsigned i = 0; i < count && !window; ++i) {
        XWindowAttributes a;
        if (Known(before, (int)beforeCount, children[i]) || !XGetWindowAttributes(display, children[i], &a)) continue;
        if (a.map_state == IsViewable && a.width > 50 && a.height > 50) window = children[i];
      }
      if (window) mapped = NowMs() - start;
    }
    if (window) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, window, &a)) {
        XImage* image = XGetImage(display, window, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
        if (image) {
          long samples = 0, lit = 0, green = 0, white = 0;
          unsigned long hash = 1469598103934665603UL;
          for (int y = 0; y < a.height; y += 4)
            for (int x = 0; x < a.width; x += 4) {
              unsigned long p = XGetPixel(image, x, y);
              int r = (int)((p >> 16) & 255), g = (int)((p >> 8) & 255), b = (int)(p & 255);
              ++samples;
              if (r + g + b > 60) ++lit;
              if (g > r + 8 && g > b + 8) ++green;
              if (r > 225 && g > 225 && b > 225) ++white;
              hash = (hash ^ p) * 1099511628211UL;
            }
          const double t = NowMs() - start;
          if (frames && hash != lastHash) WriteFrame(frames, t, image, a.width, a.height);
          XDestroyImage(image);
          if (picture < 0 && lit * 100 > samples) picture = t;
          if (table < 0 && green * 2 > samples) {
            table = t;
            tableWhite = (double)white / (double)samples;
          }
          if (table >= 0 && card < 0 && (double)white / (double)samples > tableWhite + 0.004) card = t;
          if (hash != lastHash) lastChange = t;
          lastHash = hash;
        }
      }
    }
    // Until the next sample, lines of the command are timed as they arrive.
    const double nextSample = NowMs() + 20;
    for (double left = 20; left > 0; left = nextSample - NowMs()) {
      struct pollfd p = {pipeFds[0], POLLIN, 0};
      if (poll(&p, 1, (int)left + 1) <= 0 || !(p.revents & POLLIN)) break;
      ReadLines(pipeFds[0], start);
    }
  }
  if (!ended) {
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
  }
  for (ssize_t got; (got = read(pipeFds[0], line, sizeof line - 1)) > 0;) fwrite(line, 1, (size_t)got, stderr);
  printf("mapped %.0f\npicture %.0f\ntable %.0f\ncard %.0f\nlastChange %.0f\nmark %.0f\n", mapped, picture, table,
         card, lastChange, markAt);
  XCloseDisplay(display);
  return 0;
}
