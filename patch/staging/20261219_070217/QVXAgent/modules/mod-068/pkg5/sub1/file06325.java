# file 6325 of QVXAgent
request user interval server value thread report stream socket token host debug 92862
window query config request cache service record socket trace pool config 89938
service service metric gauge pool host report timeout server 69530
service thread handler thread table interval 61405
query user warning token patch handler pool 45002
commit commit schema buffer 45727
timeout user batch warning session error window request request service 90601
field handler session socket table thread table report retry pool 55368
interval metric record token debug window timeout session retry patch token 86828
port query socket retry batch session counter schema 6231
table counter module server 28073
config schema buffer client cl