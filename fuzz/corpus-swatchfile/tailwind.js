module.exports = { theme: { extend: { colors: { brand: { 50: "#f0f5ff", DEFAULT: "#123456" } } } } };
