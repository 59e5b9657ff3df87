/*
 * Forks the test process and runs a function in the child under limits that the tests themselves
 * must not suffer. The child first sets its bounds, then runs, and sends its console lines through
 * a pipe; the parent reads them to the end and turns the child's status into a result. The other
 * functions set such bounds, or return functions that do, and answer false where the system
 * refuses.
 */
#include "child_process.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <sstream>

namespace fennel {

ChildRun inChild(const std::function<bool()>& bound, const std::function<bool(Journal&)>& run) {
  int lines[2];
  if (::pipe(lines) != 0) return {.exit = -1, .console = {"no pipe for the child's lines"}};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(lines[0]);
    if (!bound()) ::_exit(unbounded);
    // Each line is written at once, without a buffer, so those printed before the child is killed
    // still arrive.
    Journal journal({.console = [&](std::string_view line) {
      const std::string text = std::string(line) + '\n';
      if (::write(lines[1], text.data(), text.size()) < 0) ::_exit(unbounded);
    }});
    ::_exit(run(journal) ? 0 : 1);
  }
  ::close(lines[1]);
  // Reading comes before waiting: a child that filled the pipe would block in its write and never
  // exit. The read ends only because the parent has closed its own writing end.
  std::string printed;
  char buffer[4096];
  for (ssize_t count; (count = ::read(lines[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
  ::close(lines[0]);

  ChildRun ran;
  std::istringstream split(printed);
  for (std::string line; std::getline(split, line);) ran.console.push_back(line);
  int status = 0;
  ::waitpid(child, &status, 0);
  ran.exit = WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
  return ran;
}

std::function<bool()> writingAtMost(rlim_t bytes, bool killed) {
  return [bytes, killed] {
    if (killed) {
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    } else {
      // Ignored, the signal no longer kills, and the write fails with EFBIG instead.
      std::signal(SIGXFSZ, SIG_IGN);
    }
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
}

bool withoutSecondNames() {
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
  constexpr std::uint32_t architecture = AUDIT_ARCH_X86_64;
#else
  constexpr std::uint32_t architecture = AUDIT_ARCH_AARCH64;
#endif
  // Every call that would give a file a second name is refused, as a memory card refuses it.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, architecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef SYS_link
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_link, 2, 0),
#endif
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_linkat, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
  };
  // A jump's last two numbers are the instructions to skip on a match and otherwise: SYS_linkat
  // skips 1, over the allowing return, to EPERM.
  const sock_fprog program{.len = static_cast<unsigned short>(std::size(filter)), .filter = filter};
  // Without the first call the kernel refuses a filter from an unprivileged process. The filter
  // cannot be removed again, so this belongs in a child.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
  return false;
#endif
}

// The group goes first, because after setuid() the process may no longer change it.
bool asSomeoneElse() { return ::geteuid() != 0 || (::setgid(nobody) == 0 && ::setuid(nobody) == 0); }

std::function<bool()> readOnly(const std::string& folder) {
  return [folder] {
    // Someone other than the administrator may mount folders in a user namespace of their own, where there is one.
    const int spaces = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    // The mounts are made private first, so that none spreads outside the child. The folder is
    // then bound onto itself to become a mount of its own, which takes a second call to turn
    // read-only, as the first ignores that flag.
    return ::unshare(spaces) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  };
}

}  // namespace fennel
