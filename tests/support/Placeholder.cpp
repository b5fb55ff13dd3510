// Test support library; the headless fixture and fake data host live beside this file.
