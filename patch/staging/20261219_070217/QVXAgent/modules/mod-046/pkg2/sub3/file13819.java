# file 13819 of QVXAgent
 stream 1730
role rollback value debug module cache role session port thread 711
config pool schema retry window schema error config agent channel module status pool 13376
gauge field server value user patch rollback session session 41903
commit trace schema debug table interval user token port token level level access config 70404
response value service audit schema commit response user batch value timeout commit timeout 7660
token schema agent server report stream cache patch query stream 6486
warning error server timeout status 