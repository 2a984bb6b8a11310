# file 7542 of QVXServer
ache 70486
pool field user request trace query timeout rollback 88045
agent rollback value client request level debug status access value patch timeout 92648
socket report window client handler table counter warning timeout response metric agent 51972
error update rollback commit token field update server server rollback 2228
rollback user role module token warning batch rollback 59909
queue 