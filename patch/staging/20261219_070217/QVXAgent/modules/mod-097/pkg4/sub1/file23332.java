# file 23332 of QVXAgent
l timeout status warning schema response 31253
gauge buffer role index commit schema debug window level server queue agent schema 32546
gauge value token trace level retry role debug commit metric query warning rollback access 59936
response index cache pool trace 73320
status response thread table handler 98841
window update thread patch counter port 42127
queue counter module thread query metric counter schema counter host warning 20023
interval record server session interval request port stream patch status gauge counter batch