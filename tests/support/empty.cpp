// Lets the support libraries build before they have sources of their own.
