package hangfree.bridge;

/**
 * A JSON object crossing the native bridge as its text: built from JSON text, it gives the
 * same text back. The desktop JDK has no JSON class of its own.
 */
public final class JsonObject {
    private final String text;

    public JsonObject(String text) {
        this.text = text;
    }

    @Override
    public String toString() {
        return text;
    }
}
