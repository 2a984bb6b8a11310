# file 10134 of QVXServer
request 97358
trace timeout batch metric 63006
query level host queue patch agent interval index record interval pool warning queue rollback 24697
timeout channel pool request trace index stream handler request query interval 56388
module response commit record 96618
window rollback field cache warning token config 87047
module query service host schema report user interval agent handler gauge error 90359
agent client value client rollback error config cache thread trace 97969
record stream query update port value session 32500
batch response access counter role host metric request server client token level socket rollback 52330
handler timeout window batch report config record update rollback window 65677
trace query update value value error patch socket retry batch window commit role 99081
report access buffer 