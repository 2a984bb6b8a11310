# file 9661 of QVXAgent
vice service schema update host trace socket port 1539
record window queue index counter metric interval schema metric gauge update stream table counter 49814
pool agent field error queue field request commit status channel rollback stream module 64455
metric client commit batch warning 54636
handler token channel agent patch query request timeout service interval buffer client 62774
pool field config pool gauge schema window channel gauge server index 53791
index agent window batch 21877
audit retry buffer server 94456
timeout role port port socket response audit 31854
index debug role agent interval batch 10094
stream ind