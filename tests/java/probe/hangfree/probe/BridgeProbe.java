package hangfree.probe;

/** Methods of every argument and result kind for the native bridge's tests. */
public class BridgeProbe {
    private final int base;
    private String remembered;

    public BridgeProbe() {
        this(0);
    }

    public BridgeProbe(int base) {
        this.base = base;
    }

    // Instance methods.

    public int add(int value) {
        return base + value;
    }

    public boolean isPositive() {
        return base > 0;
    }

    public void remember(String text) {
        remembered = text;
    }

    public String remembered() {
        return remembered;
    }

    public BridgeProbe withBase(int newBase) {
        return new BridgeProbe(newBase);
    }

    public BridgeProbe nothing() {
        return null;
    }

    // Static methods, one per kind.

    public static int addInts(int a, int b) {
        return a + b;
    }

    public static String longText(long value) {
        return "long " + value;
    }

    public static String floatText(float value) {
        return "float " + value;
    }

    public static String doubleText(double value) {
        return "double " + value;
    }

    public static boolean not(boolean value) {
        return !value;
    }

    public static String echo(String text) {
        return text;
    }

    public static int length(String text) {
        return text.length();
    }

    public static boolean isNull(Object value) {
        return value == null;
    }

    public static String className(Object value) {
        return value.getClass().getName();
    }

    public static String all(int i, long l, float f, double d, boolean b, String s, Object o) {
        return i + "|" + l + "|" + f + "|" + d + "|" + b + "|" + s + "|" + o;
    }

    public static Object integerObject() {
        return 5;
    }

    // Overloads that only the argument kinds tell apart.

    public static String which(int value) {
        return "int";
    }

    public static String which(long value) {
        return "long";
    }

    public static String which(String value) {
        return "String";
    }

    public static String which(Object value) {
        return "Object";
    }

    public static String which(CharSequence value) {
        return "CharSequence";
    }

    // Failures.

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    public static int failWithCause(String message) {
        throw new RuntimeException("outer", new IllegalArgumentException(message));
    }

    // Threads.

    public static String currentThreadName() {
        return Thread.currentThread().getName();
    }

    /** Calls the listener from a new Java thread and waits for it. */
    public static void callFromThread(ProbeListener listener, String threadName) throws InterruptedException {
        Thread thread = new Thread(() -> {
            listener.onEverything(7, 8L, 1.5f, 2.5d, true, "text \u00fc\u20ac\ud83d\ude00", null, new StringBuilder("sb"));
            listener.onNothing();
        }, threadName);
        thread.start();
        thread.join();
    }

    public static String proxyText(Object proxy) {
        return proxy.toString();
    }

    public static boolean proxyEqualsItself(Object proxy) {
        return proxy.equals(proxy) && proxy.hashCode() == System.identityHashCode(proxy);
    }
}
