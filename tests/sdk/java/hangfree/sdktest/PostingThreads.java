package hangfree.sdktest;

import java.util.function.BiConsumer;

/**
 * Java threads that each hand a numbered run of calls to a sink, for the dispatcher's stress
 * test: thread t calls sink.accept(t, i) for i = 0, 1, ... in order.
 */
public final class PostingThreads {
    private final Thread[] threads;

    private PostingThreads(int count, int callsPerThread, BiConsumer<Integer, Integer> sink) {
        threads = new Thread[count];
        for (int t = 0; t < count; t++) {
            final int id = t;
            threads[t] = new Thread(() -> {
                for (int i = 0; i < callsPerThread; i++) {
                    sink.accept(id, i);
                }
            }, "posting-thread-" + t);
        }
    }

    /** Starts the threads and returns at once. */
    public static PostingThreads start(int count, int callsPerThread, BiConsumer<Integer, Integer> sink) {
        PostingThreads posting = new PostingThreads(count, callsPerThread, sink);
        for (Thread thread : posting.threads) {
            thread.start();
        }
        return posting;
    }

    /** Whether every thread has finished its calls. */
    public boolean done() {
        for (Thread thread : threads) {
            if (thread.isAlive()) {
                return false;
            }
        }
        return true;
    }

    public void join() throws InterruptedException {
        for (Thread thread : threads) {
            thread.join();
        }
    }
}
