# file 4545 of QVXServer
 buffer 54770
status user retry thread value status 52756
level audit field debug handler 35020
cache window level batch status 49306
access response cache response socket trace session status request request handler port token 57150
interval rollback report response request 59579
query server request token session 5544
token token cache debug gauge 19518
retry host audit config port report server response 25927
module commit queu