#!/usr/bin/perl
# Kills a program under Wine with SIGKILL, as a power cut or a crash ends it,
# at the moment one of the given files appears (polled every 100 us; a sleep
# before a kill misses small writes). For the Windows tests, which start it in
# the host's shell before they start the program.
#   kill_on_file.pl RESULT TAG FILE...
# The program is the Wine process whose command line holds TAG. RESULT gets
# "killed FILE", "ended" (the program ended first) or "timeout" (2 minutes).
use strict;
use warnings;
use Time::HiRes qw(usleep time);

my ($result, $tag, @files) = @ARGV;
my $deadline = time + 120;

sub done {
  open my $out, '>', "$result.part" or die;
  print $out "$_[0]\n";
  close $out;
  rename "$result.part", $result;
  exit 0;
}

# The Wine process (its executable is Wine's loader) whose command line holds TAG.
sub program {
  for my $dir (glob '/proc/[0-9]*') {
    my $exe = readlink "$dir/exe";
    next unless defined $exe && $exe =~ m{/wine};
    open my $in, '<', "$dir/cmdline" or next;
    local $/;
    my $line = <$in>;
    return (split m{/}, $dir)[-1] if defined $line && index($line, $tag) >= 0;
  }
  return undef;
}

my $pid;
until (defined($pid = program())) {
  done('timeout') if time > $deadline;
  usleep(1000);
}
for (my $n = 0;; ++$n) {
  for my $file (@files) {
    next unless -e $file;
    kill 'KILL', $pid;
    done("killed $file");
  }
  done('ended') if $n % 1000 == 0 && !kill(0, $pid);
  done('timeout') if $n % 1000 == 0 && time > $deadline;
  usleep(100);
}
