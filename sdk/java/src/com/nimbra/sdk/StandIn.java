package com.nimbra.sdk;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * Control of the desktop stand-in for the SDK: the record of every call made to it, the
 * switches that make it misbehave, the delays of its answers and the one thread that
 * delivers them. Everything here is static, for tests and for the desktop host.
 */
public final class StandIn {
    public static final long DEFAULT_ANSWER_DELAY_MILLIS = 20;
    public static final long DEFAULT_REWARD_DELAY_MILLIS = 50;
    public static final int DEFAULT_SHOW_FAIL_CODE = 58;

    private static final List<Call> calls = Collections.synchronizedList(new ArrayList<>());
    private static final Set<String> throwingMethods = ConcurrentHashMap.newKeySet();
    private static volatile boolean denyReward;
    private static volatile boolean failToShow;
    private static volatile int showFailCode = DEFAULT_SHOW_FAIL_CODE;
    private static volatile long answerDelayMillis = DEFAULT_ANSWER_DELAY_MILLIS;
    private static volatile long rewardDelayMillis = DEFAULT_REWARD_DELAY_MILLIS;

    private static final Object idleLock = new Object();
    private static int pendingAnswers;
    private static final ScheduledExecutorService answers = Executors.newSingleThreadScheduledExecutor(task -> {
        Thread thread = new Thread(task, "nimbra-sdk-answers");
        thread.setDaemon(true);
        return thread;
    });

    private StandIn() {}

    /**
     * Every call so far, oldest first, one a line, each as {@code name(arg, ...)}; see
     * {@link #format}.
     */
    public static String calls() {
        synchronized (calls) {
            List<String> lines = new ArrayList<>(calls.size());
            for (Call call : calls) {
                lines.add(call.toString());
            }
            return String.join("\n", lines);
        }
    }

    /** How many calls of the named method were made. */
    public static int callCount(String method) {
        synchronized (calls) {
            return (int) calls.stream().filter(call -> call.method.equals(method)).count();
        }
    }

    /** The latest call of the named method, or null. */
    public static String lastCall(String method) {
        synchronized (calls) {
            for (int i = calls.size() - 1; i >= 0; i--) {
                if (calls.get(i).method.equals(method)) {
                    return calls.get(i).toString();
                }
            }
        }
        return null;
    }

    public static void clearCalls() {
        calls.clear();
    }

    /** A rewarded advertisement then reports its reward as not granted. */
    public static void setDenyReward(boolean deny) {
        denyReward = deny;
    }

    /** Advertisements then fail to show (with the show-failure code) and report not ready. */
    public static void setFailToShow(boolean fail) {
        failToShow = fail;
    }

    public static void setShowFailCode(int code) {
        showFailCode = code;
    }

    /** The named method then throws after recording its call. */
    public static void setThrowFrom(String method, boolean shouldThrow) {
        if (shouldThrow) {
            throwingMethods.add(method);
        } else {
            throwingMethods.remove(method);
        }
    }

    /** Delay of every answer after the call that causes it. */
    public static void setAnswerDelayMillis(long millis) {
        answerDelayMillis = millis;
    }

    /** Delay of a rewarded advertisement's reward after it has shown. */
    public static void setRewardDelayMillis(long millis) {
        rewardDelayMillis = millis;
    }

    /** The application window gained or lost focus: the SDK answers onResume or onPause. */
    public static void onWindowFocusChanged(boolean hasFocus) {
        NimbraSDK.getInstance().focusChanged(hasFocus);
    }

    /** Waits until every answer scheduled so far has been delivered; false on timeout. */
    public static boolean awaitIdle(long timeoutMillis) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeoutMillis);
        synchronized (idleLock) {
            while (pendingAnswers > 0) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(idleLock, left);
            }
        }
        return true;
    }

    /** Forgets the record, the registered listeners, the switches and the delays. */
    public static void reset() {
        calls.clear();
        throwingMethods.clear();
        denyReward = false;
        failToShow = false;
        showFailCode = DEFAULT_SHOW_FAIL_CODE;
        answerDelayMillis = DEFAULT_ANSWER_DELAY_MILLIS;
        rewardDelayMillis = DEFAULT_REWARD_DELAY_MILLIS;
        NimbraSDK.getInstance().forgetListeners();
    }

    static boolean denyReward() {
        return denyReward;
    }

    static boolean failToShow() {
        return failToShow;
    }

    static int showFailCode() {
        return showFailCode;
    }

    static long answerDelayMillis() {
        return answerDelayMillis;
    }

    static long rewardDelayMillis() {
        return rewardDelayMillis;
    }

    /** Records a call; throws when the method is switched to throw. */
    static void record(String method, Object... args) {
        calls.add(new Call(method, args));
        if (throwingMethods.contains(method)) {
            throw new IllegalStateException("NimbraSDK." + method + " failed: switched to throw");
        }
    }

    /**
     * One recorded call. Texts, numbers and truth values are kept as they are and written out
     * when the record is read, so that a call made from a frame costs little; anything else (a
     * map, a listener) is written out at once, as it was at the call.
     */
    private static final class Call {
        final String method;
        final Object[] args;

        Call(String method, Object[] args) {
            this.method = method;
            this.args = args;
            for (int i = 0; i < args.length; i++) {
                if (!(args[i] == null || args[i] instanceof String || args[i] instanceof Number
                        || args[i] instanceof Boolean)) {
                    args[i] = new Written(format(args[i]));
                }
            }
        }

        @Override
        public String toString() {
            StringBuilder call = new StringBuilder(method).append('(');
            for (int i = 0; i < args.length; i++) {
                if (i > 0) {
                    call.append(", ");
                }
                call.append(args[i] instanceof Written ? ((Written) args[i]).text : format(args[i]));
            }
            return call.append(')').toString();
        }
    }

    /** An argument already written out. */
    private static final class Written {
        final String text;

        Written(String text) {
            this.text = text;
        }
    }

    /** Runs an answer on the SDK's answer thread after the delay. */
    static void answer(long delayMillis, Runnable task) {
        synchronized (idleLock) {
            pendingAnswers++;
        }
        answers.schedule(() -> {
            try {
                task.run();
            } catch (RuntimeException e) {
                e.printStackTrace();
            } finally {
                synchronized (idleLock) {
                    pendingAnswers--;
                    idleLock.notifyAll();
                }
            }
        }, Math.max(0, delayMillis), TimeUnit.MILLISECONDS);
    }

    /**
     * How an argument is written in the record, so that its Java kind shows: a string in
     * double quotes, an int plain, a long with L, a float with f, a double with d, a map as
     * its entries sorted by key, a listener as the name of its interface in angle brackets.
     */
    static String format(Object value) {
        if (value == null) {
            return "null";
        } else if (value instanceof String) {
            return "\"" + value + "\"";
        } else if (value instanceof Long) {
            return value + "L";
        } else if (value instanceof Float) {
            return value + "f";
        } else if (value instanceof Double) {
            return value + "d";
        } else if (value instanceof Integer || value instanceof Boolean) {
            return value.toString();
        } else if (value instanceof Map) {
            List<String> entries = new ArrayList<>();
            for (Map.Entry<?, ?> entry : ((Map<?, ?>) value).entrySet()) {
                entries.add(format(entry.getKey()) + "=" + format(entry.getValue()));
            }
            Collections.sort(entries);
            return "{" + String.join(", ", entries) + "}";
        }
        Class<?> type = value.getClass();
        Class<?>[] interfaces = type.getInterfaces();
        return "<" + (interfaces.length > 0 ? interfaces[0].getSimpleName() : type.getSimpleName()) + ">";
    }
}
