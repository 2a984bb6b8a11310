# file 19591 of QVXAgent
8011
query response debug debug request module 41267
socket handler index level 37170
handler update level config host session counter response 52517
module debug stream value window trace token handler token table 50231
warning module access debug config commit access window value interval 3402
channel warning user level config counter server request response debug update value report 17126
handler queue buffer metric schema channel config user server rollback query record 79355
handler batch request trace client value buffer access value role 98679
token level commit audit patch agent service 28443
error window response stream host update queue pool response warning timeout token 56809
audit host warning record stream 50596
pool thread update handler field stream port error handler request commit debug role 71160
timeout metric patch metric request module trace 7
port access stream value query queue response queue channel index audit 45489
module timeout window timeout pool agent agent 50459
record agent batch session 49076
update channel handler field 95059
record value stream retry token retry role 11276
host retry report client socket pool user 74625
patch retry retry queue port index level handler batch service port channel client 18256
access table batch response retry window port 97888
config queue query role rollback socket interval session metric pool table role role 61428
port batch audit module update service 21423
patch table agent host token record warning buffer debug status request session rollback